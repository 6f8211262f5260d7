/*
 * Runs a small SceneManagementBootstrapper through a container and checks what its bindings do:
 * scene loaders, the pop-up background, repeated start-ups, duplicate names and the scene buttons.
 * RunStartUp builds a container, runs the bootstrapper, initializes the bound objects and steps
 * until the initial page is in. Tests then reach a scene through the loader bound under its name,
 * call Step, and compare what the engine holds. The same bootstrapper object serves all runs
 * within a test, while each run gets its own container.
 */
#include "SceneManagement/SceneButtons.h"
#include "SceneManagement/SceneManagementBootstrapper.h"
#include "SceneTestSupport.h"

#include <gtest/gtest.h>

namespace scenetests {
namespace {

class TestScenes final : public SceneManagementBootstrapper {
public:
    // Set by BindScenes and returned by GetInitialPage, so the binding has to happen before the
    // initial page is asked for.
    sys::Ref<IScene> home;

protected:
    void BindScenes(tasks::CancellationToken) override {
        home = BindPage("Home", PageSettings(true));
        BindPage("Shop", PageSettings(true));
        BindPopUp("Offer", LoadPopUpMode::Immediate, PopUpSettings(false, 0, 0));
        BindPopUpBackground("Dim");
        BindSceneWithManualLoader("Overlay");
    }
    sys::Ref<IScene> GetInitialPage() override { return home; }
};

class SceneBindingTest : public ::testing::Test, public SceneFixture {
protected:
    void SetUp() override {
        // These are the names that TestScenes binds. A scene missing here could be bound but not
        // loaded.
        for (auto name : {"Home", "Shop", "Offer", "Dim", "Overlay"}) {
            Register(name);
        }
    }
    sys::Ref<Kavo::Bootstrap::BootstrappingContainer> RunStartUp() {
        auto container = sys::MakeRef<Kavo::Bootstrap::BootstrappingContainer>();
        // The queue is bound before Run so that the start-up can use the fixture's own queue,
        // which the test steps.
        container->Bind<Kavo::ActionQueues::IActionQueue>(queue);
        auto run = steps->Run(container, {});
        // The run finishes synchronously, so the bound objects can be initialized right after it.
        EXPECT_TRUE(run.IsCompletedSuccessfully());
        container->InitializeBoundObjects();
        Step(3);
        return container;
    }
    // Valid only after the test has stored the result of RunStartUp in container, which is null
    // until then.
    sys::Ref<ISceneLoader> Loader(const std::string& name) {
        return container->Get<ISceneLoader>(sys::Any(name));
    }

    sys::Ref<TestScenes> steps = sys::MakeRef<TestScenes>();
    sys::Ref<Kavo::Bootstrap::BootstrappingContainer> container;
};

TEST_F(SceneBindingTest, ManualOverlayFollowsItsLoader) {
    container = RunStartUp();
    EXPECT_TRUE(EngineHas("Home"));
    EXPECT_FALSE(EngineHas("Overlay"));
    // A manually loaded scene takes no notice of the source, and a second Load while the first is
    // pending does not build it twice.
    Loader("Overlay")->Load("ignored");
    Loader("Overlay")->Load();
    Step(3);
    EXPECT_TRUE(EngineHas("Overlay"));
    EXPECT_EQ(builds["Overlay"], 1);
    Loader("Overlay")->Unload();
    Step(3);
    EXPECT_FALSE(EngineHas("Overlay"));
    container->DisposeBoundObjects();
}

TEST_F(SceneBindingTest, UnloadingAPageGoesBackOnlyFromTheCurrentPage) {
    container = RunStartUp();
    auto pages = container->Get<IPageSceneController>();
    // Home is current, so unloading Shop must not trigger a step back.
    Loader("Shop")->Unload();
    Step(3);
    EXPECT_EQ(steps->GetPageSceneController()->CurrentScene()->Value()->SceneName(), "Home");
    Loader("Shop")->Load("menu");
    Step(3);
    // Home is now in the history but not current. Unloading it leaves Shop in place; unloading
    // Shop, the current page, then returns to Home.
    Loader("Home")->Unload();
    Step(3);
    EXPECT_EQ(steps->GetPageSceneController()->CurrentScene()->Value()->SceneName(), "Shop");
    Loader("Shop")->Unload();
    Step(3);
    EXPECT_EQ(steps->GetPageSceneController()->CurrentScene()->Value()->SceneName(), "Home");
    EXPECT_FALSE(EngineHas("Shop"));
    container->DisposeBoundObjects();
}

TEST_F(SceneBindingTest, PopUpBackgroundIsOnlyHiddenAfterItsFirstAppearance) {
    container = RunStartUp();
    auto scene = container->Get<IScene>(sys::Any("Dim"));
    EXPECT_TRUE(scene->NeverFullyUnload());
    // The dim has no active handler: hidden, it must still stop drawing.
    auto dimDrawn = [this] {
        return engine.Scenes().GetSceneByName("Dim")->GetRootGameObjects().front()->ActiveInHierarchy();
    };
    // Two rounds are needed: the first builds Dim, the second shows that the hidden scene is
    // reused, which leaves its build count at 1.
    for (int i = 0; i < 2; ++i) {
        Loader("Offer")->Load("");
        Step(3);
        EXPECT_TRUE(EngineHas("Offer"));
        EXPECT_TRUE(container->Get<KavoSceneManager>()->IsSceneLoaded(scene));
        EXPECT_TRUE(dimDrawn());
        Loader("Offer")->Unload();
        Step(3);
        EXPECT_FALSE(EngineHas("Offer"));
        // Hidden and unloaded differ here: the engine keeps Dim, while the manager reports it as
        // not loaded and its root object is inactive.
        EXPECT_TRUE(EngineHas("Dim"));
        EXPECT_FALSE(container->Get<KavoSceneManager>()->IsSceneLoaded(scene));
        EXPECT_FALSE(dimDrawn());
    }
    EXPECT_EQ(builds["Dim"], 1);
    container->DisposeBoundObjects();
}

TEST_F(SceneBindingTest, EveryRunStartsWithNewControllersAndEmptyDeclarations) {
    container = RunStartUp();
    auto firstPages = steps->GetPageSceneController();
    auto firstPopUps = steps->GetPopUpSceneController();
    container->DisposeBoundObjects();
    // Dispose ends the first run's objects, and Clear then drops its bindings before a new
    // container takes over.
    container->Clear();

    container = RunStartUp();
    EXPECT_NE(steps->GetPageSceneController(), firstPages);
    EXPECT_NE(steps->GetPopUpSceneController(), firstPopUps);
    EXPECT_EQ(container->Get<PopUpSceneController>(), steps->GetPopUpSceneController());
    // Home, Shop, Offer, Dim and Overlay make five. Declarations left over from the first run
    // would show up here or make the second run fail.
    EXPECT_EQ(container->GetAll<IScene>().size(), 5u);
    Loader("Offer")->Load("");
    EXPECT_EQ(steps->GetPopUpSceneController()->GetStack(0).size(), 1u);
    // The old pop-up controller must not receive the request made through the new container's
    // loader.
    EXPECT_TRUE(firstPopUps->IsEmpty());
    container->DisposeBoundObjects();
}

TEST_F(SceneBindingTest, ASecondSceneUnderOneNameFails) {
    class Twice final : public SceneManagementBootstrapper {
    protected:
        void BindScenes(tasks::CancellationToken) override {
            BindSceneWithManualLoader("Overlay");
            BindSceneWithManualLoader("Overlay");
        }
        sys::Ref<IScene> GetInitialPage() override { return nullptr; }
    };
    auto twice = sys::MakeRef<Twice>();
    auto run = twice->Run(sys::MakeRef<Kavo::Bootstrap::BootstrappingContainer>(), {});
    // The exception thrown while binding is held in the task, so Run itself returns normally and
    // GetResult throws it again.
    ASSERT_TRUE(run.IsFaulted());
    try {
        run.GetResult();
    } catch (const sys::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Key Overlay already bound to type IScene");
    }
}

TEST_F(SceneBindingTest, LoaderButtonClickDuringItsScenesHideStepIsIgnored) {
    container = RunStartUp();
    auto rootObject = engine.Scenes().GetSceneByName("Home")->GetRootGameObjects().front();
    // B appears only in the body and cannot be deduced from the argument, which is why the calls
    // below name it through template operator(). The button is placed under Home's root, so Home's
    // input state governs it, while the loader it is given controls Overlay.
    auto attach = [&]<class B>(const std::string& name) {
        auto buttonObject = engine::GameObject::Create(name, rootObject->GetTransform());
        auto button = buttonObject->AddComponent<engine::Button>();
        auto loaderButton = buttonObject->AddComponent<B>();
        loaderButton->button = button;
        loaderButton->Model()->Set(Loader("Overlay"));
        return button;
    };
    struct Case {
        std::string name;
        bool unload;
    };
    // The load button brings the overlay in; the unload button then takes it out again.
    for (const Case& c : {Case{"LoadButton", false}, Case{"UnloadButton", true}}) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(EngineHas("Overlay"), c.unload);
        auto button = c.unload ? attach.template operator()<UnloadSceneButton>(c.name)
                               : attach.template operator()<LoadSceneButton>(c.name);
        Step(1);

        // This puts Home into its hide step while its objects are still active, so the button can
        // be pressed but the click has to be dropped.
        SceneRoot::Get(*rootObject)->OnBeforeSceneUnload();
        button->Press();
        Step(3);
        EXPECT_EQ(EngineHas("Overlay"), c.unload);
        // Switching the root off and on again lets it take clicks once more. The same button then
        // works, which shows that the earlier click was dropped because of the hide step.
        rootObject->SetActive(false);
        rootObject->SetActive(true);
        button->Press();
        Step(3);
        EXPECT_EQ(EngineHas("Overlay"), !c.unload);
    }
    container->DisposeBoundObjects();
}

TEST_F(SceneBindingTest, PageBackButtonGoesBackOnEveryClickWhileEnabled) {
    container = RunStartUp();
    auto pages = steps->GetPageSceneController();
    std::vector<std::string> sources;
    subscriptions.Add(
        pages->OnPageLoaded()->Subscribe([&](const PageLoadedEvent& e) { sources.push_back(e.Source); }));
    // The button sits in a scene that stays, and reads its controller from a slot filled later.
    Loader("Overlay")->Load();
    Step(3);
    auto overlayRoot = engine.Scenes().GetSceneByName("Overlay")->GetRootGameObjects().front();
    auto buttonObject = engine::GameObject::Create("Back", overlayRoot->GetTransform());
    // The slot starts out null, and the button has to cope with clicks until a controller is put
    // in.
    auto holder = sys::MakeRef<rx::ReactiveProperty<sys::Ref<IPageSceneController>>>(nullptr);
    auto back = sys::MakeRef<PageBackButton>();
    // Both fields are filled before AttachComponent, so the component has them from the moment it
    // joins the object.
    back->sceneController = holder;
    back->button = buttonObject->AddComponent<engine::Button>();
    buttonObject->AttachComponent(back);

    struct Click {
        std::string what;
        std::function<void()> before;
        std::string page;
    };
    // The rows build on one another: a controller, once set, stays for the later rows. The third
    // row still goes back after OnBeforeSceneUnload, unlike the loader buttons above; only a
    // missing controller or a disabled component stops this one.
    const std::vector<Click> clicks = {
        {"no controller yet", [] {}, "Shop"},
        {"controller arrived", [&] { holder->SetValue(container->Get<IPageSceneController>()); }, "Home"},
        {"its scene takes no input", [&] { SceneRoot::Get(*overlayRoot)->OnBeforeSceneUnload(); }, "Home"},
        {"button disabled", [&] { back->SetEnabled(false); }, "Shop"},
        {"enabled again", [&] { back->SetEnabled(true); }, "Home"},
    };
    for (const auto& click : clicks) {
        SCOPED_TRACE(click.what);
        // Brings Shop to the front for the next click; if the last click left it there, this
        // changes nothing.
        Loader("Shop")->Load("menu");
        Step(3);
        ASSERT_EQ(pages->CurrentScene()->Value()->SceneName(), "Shop");
        // Removes the event of the load just made, whose source is "menu", so that only the
        // click's own events are counted.
        sources.clear();
        click.before();
        back->button->Press();
        Step(3);
        EXPECT_EQ(pages->CurrentScene()->Value()->SceneName(), click.page);
        // A click that works gives exactly one page event with an empty source; one that is
        // ignored gives none.
        EXPECT_EQ(sources, click.page == "Home" ? std::vector<std::string>{""} : std::vector<std::string>{});
    }
    container->DisposeBoundObjects();
}

} // namespace
} // namespace scenetests
