// Builds skills by config id, choosing the kind by the config's type and reading each kind's
// collaborators from the container. A skill that is initialisable is initialised here.
#pragma once

#include "Bootstrap/Runtime/ContainerFactory.h"
#include "Domain/Skills/ISkillController.h"
#include "Domain/Skills/SkillFactoryConstructionArgs.h"
#include "system/OrderedMap.h"

#include <string>

namespace Kavo::Ringfort::Skills {

class SkillFactory final
    : public Bootstrap::ContainerFactory<SkillFactoryConstructionArgs, ISkillController> {
public:
    using ConstructionArgs = SkillFactoryConstructionArgs;
    using Configs = sys::OrderedMap<std::string, sys::Ref<SkillConfig>>;

    explicit SkillFactory(Configs configs) : configs_(std::move(configs)) {}

    using Bootstrap::ContainerFactory<SkillFactoryConstructionArgs, ISkillController>::Create;
    // The disposable is the skill when it is disposable, else none.
    sys::Ref<ISkillController> Create(const ConstructionArgs& args,
                                      sys::Ref<rx::IDisposable>& disposable) override;

private:
    Configs configs_;
};

} // namespace Kavo::Ringfort::Skills
