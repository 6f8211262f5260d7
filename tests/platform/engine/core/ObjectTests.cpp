/*
 * Exercises the object model: cloning, component lookup, parenting, liveness, instance ids and
 * turning by an axis. Label serves as the probe, with a value, a reference to another Label and an
 * interface, so a clone shows which references were redirected and a lookup can go by interface.
 * Each test builds a small hierarchy in a fresh engine and steps no frame, because the calls
 * checked here take effect at once.
 */
#include "engine/Behaviour.h"
#include "platform/engine/core/EngineTestSupport.h"

#include <set>

using namespace engine;
using enginetest::EngineTest;
using enginetest::Recorder;

namespace {

// The virtual base leaves Label with a single sys::Object, though it reaches it through both
// Behaviour and IGreeter.
class IGreeter : public virtual sys::Object {
public:
    virtual std::string Greet() const = 0;
};

class Label : public Behaviour, public IGreeter {
public:
    Label() = default;
    // The most derived class constructs a virtual base, so sys::Object has to be named here or it
    // would be default-constructed. The copied target still points at the original's target until
    // RemapReferences runs.
    Label(const Label& other)
        : sys::Object(other), Behaviour(other), text(other.text), target(other.target) {}
    ENGINE_CLONEABLE(Label)
    void RemapReferences(const CloneMap& map) override { map.Remap(target); }
    std::string Greet() const override { return text; }

    std::string text;
    // After a clone this is redirected if it points inside the copied tree and kept if it points
    // outside.
    sys::Ref<Label> target;
};

} // namespace

TEST_F(EngineTest, InstantiateCopiesValuesStateAndInnerReferences) {
    auto holder = GameObject::Create("Holder");
    auto tmpl = GameObject::Create("Cell");
    tmpl->SetActive(false);
    tmpl->GetTransform()->SetLocalPosition({1, 2, 3});
    tmpl->GetTransform()->SetLocalScale({2, 2, 2});
    auto inner = GameObject::Create("Inner", tmpl->GetTransform());
    auto innerLabel = inner->AddComponent<Label>();
    innerLabel->text = "inner";
    auto label = tmpl->AddComponent<Label>();
    label->text = "cell";
    label->target = innerLabel;
    auto outside = holder->AddComponent<Label>();
    // This gives both kinds of reference: label points to an object inside the template, and
    // innerLabel points out of it to the holder.
    innerLabel->target = outside;

    auto copy = Instantiate(tmpl, holder->GetTransform());
    EXPECT_EQ(copy->Name(), "Cell(Clone)");
    EXPECT_FALSE(copy->ActiveSelf());
    EXPECT_EQ(copy->GetTransform()->Parent(), holder->GetTransform());
    EXPECT_EQ(copy->GetTransform()->LocalPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(copy->GetTransform()->LocalScale(), Vector3(2, 2, 2));
    auto copyLabel = copy->GetComponent<Label>();
    ASSERT_NE(copyLabel, nullptr);
    EXPECT_EQ(copyLabel->text, "cell");
    // The copy is inactive like its template, so the search has to include inactive objects.
    auto copyInner = copy->GetComponentInChildren<Label>(true);
    EXPECT_EQ(copyInner, copyLabel); // the object itself comes first
    auto copyInnerLabel = copy->GetTransform()->GetChild(0)->GetComponent<Label>();
    EXPECT_NE(copyInnerLabel, innerLabel);
    EXPECT_EQ(copyLabel->target, copyInnerLabel); // inside the copy: remapped
    EXPECT_EQ(copyInnerLabel->target, outside);   // outside the template: kept
}

TEST_F(EngineTest, InstantiatingAnActiveTemplateEnablesTheCopyDuringTheCopy) {
    auto parent = GameObject::Create("Parent");
    auto tmpl = GameObject::Create("T", parent->GetTransform());
    tmpl->AddComponent<Recorder>(&calls);
    calls.clear();
    auto copy = Instantiate(tmpl, parent->GetTransform());
    // The callbacks already see the name with "(Clone)", so the copy is renamed before it is
    // enabled.
    EXPECT_EQ(calls, (std::vector<std::string>{"T(Clone).Awake", "T(Clone).OnEnable"}));
    EXPECT_EQ(copy->GetTransform()->GetSiblingIndex(), 1u);
}

TEST_F(EngineTest, ComponentLookupByInterfaceAndThroughChildren) {
    auto root = GameObject::Create("Root");
    auto a = GameObject::Create("A", root->GetTransform());
    auto b = GameObject::Create("B", a->GetTransform());
    auto hidden = GameObject::Create("Hidden", root->GetTransform());
    hidden->SetActive(false);
    auto la = a->AddComponent<Label>();
    auto lb = b->AddComponent<Label>();
    auto lh = hidden->AddComponent<Label>();

    // The cast gives both sides the same pointer type, which the comparison needs.
    EXPECT_EQ(a->GetComponent<IGreeter>(), std::dynamic_pointer_cast<IGreeter>(la));
    EXPECT_EQ(root->GetComponent<IGreeter>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Label>(), la);
    // A and B are active and give 2; including inactive objects adds Hidden and gives 3.
    EXPECT_EQ(root->GetComponentsInChildren<IGreeter>().size(), 2u);
    EXPECT_EQ(root->GetComponentsInChildren<IGreeter>(true).size(), 3u);
    // The filter applies to the starting object too, not just to its children.
    EXPECT_EQ(hidden->GetComponentInChildren<Label>(), nullptr);
    EXPECT_EQ(hidden->GetComponentInChildren<Label>(true), lh);
    // The search upward starts at the object itself.
    EXPECT_EQ(lb->GetComponentInParent<Label>(), lb);
    EXPECT_EQ(b->GetTransform()->Root(), root->GetTransform());
    EXPECT_EQ(root->GetTransform()->Find("A/B"), b->GetTransform());
}

TEST_F(EngineTest, ReparentingKeepsWorldOrLocalPlacement) {
    auto p = GameObject::Create("P");
    p->GetTransform()->SetLocalPosition({10, 0, 0});
    p->GetTransform()->SetLocalScale({2, 2, 2});
    auto c = GameObject::Create("C");
    c->GetTransform()->SetLocalPosition({12, 4, 0});
    c->GetTransform()->SetParent(p->GetTransform());
    EXPECT_EQ(c->GetTransform()->Position(), Vector3(12, 4, 0));
    // SetParent keeps the world position by default, so the local one is recomputed: (12 - 10) / 2
    // = 1 and (4 - 0) / 2 = 2.
    EXPECT_EQ(c->GetTransform()->LocalPosition(), Vector3(1, 2, 0));
    // With false the local values are kept and read against the new parent. Here there is none, so
    // (1, 2, 0) becomes the world position.
    c->GetTransform()->SetParent(nullptr, false);
    EXPECT_EQ(c->GetTransform()->Position(), Vector3(1, 2, 0));
    // An object as its own parent would form a cycle, so this is refused.
    EXPECT_THROW(p->GetTransform()->SetParent(p->GetTransform()), sys::InvalidOperationException);
}

TEST_F(EngineTest, DestroyedObjectsReadAsNull) {
    auto go = GameObject::Create("A");
    auto label = go->AddComponent<Label>();
    sys::Ref<GameObject> empty;
    EXPECT_FALSE(Alive(empty));
    EXPECT_TRUE(Alive(label));
    // The local references keep the memory, so a destroyed object can still be asked, but it
    // counts as dead and takes no new components.
    DestroyImmediate(go);
    EXPECT_FALSE(Alive(go));
    EXPECT_FALSE(Alive(label));
    EXPECT_THROW(go->AddComponent<Label>(), sys::InvalidOperationException);
}

TEST_F(EngineTest, InstanceIdsAreUniqueAndStableAndNewForEveryCopy) {
    auto go = GameObject::Create("A");
    auto label = go->AddComponent<Label>();
    auto copy = Instantiate(go);
    std::set<std::int32_t> ids{go->GetInstanceID(), label->GetInstanceID(), copy->GetInstanceID(),
                               copy->GetComponent<Label>()->GetInstanceID(),
                               copy->GetTransform()->GetInstanceID()};
    // A set drops duplicates, so five entries mean five different ids.
    EXPECT_EQ(ids.size(), 5u);
    std::int32_t id = go->GetInstanceID();
    go->SetName("renamed");
    DestroyImmediate(go);
    // The id can still be read, unchanged, after both the rename and the destruction.
    EXPECT_EQ(go->GetInstanceID(), id);
}

TEST_F(EngineTest, SettingTheRightAxisTurnsTheObjectInThePlane) {
    struct Case {
        const char* name;
        Vector3 right;
        Vector3 up;
    };
    const Case cases[] = {
        {"ahead", {1, 0, 0}, {0, 1, 0}},
        {"up", {0, 1, 0}, {-1, 0, 0}},
        {"left", {-1, 0, 0}, {0, -1, 0}},
        {"diagonal", {3, 4, 0}, {-0.8f, 0.6f, 0}},
    };
    auto t = GameObject::Create("pivot")->GetTransform();
    // Up has to be the right axis turned a quarter counter-clockwise, (x, y) to (-y, x). For (3,
    // 4), with length 5, right is (0.6, 0.8) and up is (-0.8, 0.6). The transform is shared, so
    // each turn starts from the previous result.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        t->SetRight(c.right);
        EXPECT_EQ(t->Right(), c.right.Normalized());
        EXPECT_EQ(t->Up(), c.up);
        // Rules out a turn out of the plane: a half turn about y would also bring right to -x, but
        // with forward at -z.
        EXPECT_NEAR(t->Forward().z, 1.0f, 1e-5f);
    }
}
