/*
 * Drives a component between its states and keeps the routines it owns. SetEnabled leads to
 * Activate or Deactivate, which flip _live, and that flag gates StartRoutine, RunStart and the
 * resuming pass. A routine takes its first step inside StartRoutine and later ones in
 * ResumeRoutines; once finished it leaves _routines through Forget or through the sweep that ends
 * the pass. Attach must come before anything that needs the scene, since GetScene goes through
 * _node.
 */
#include "platform/engine/Component.h"

#include "core/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/RoutineCore.h"
#include "platform/engine/Scene.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

namespace wp {

Component::Component(const Component& other) : _enabled(other._enabled) {}

Component::~Component() {
    for (auto& core : _routines) {
        // The owner is cleared first, so that the core no longer points at a dying component while
        // it finishes.
        core->owner = nullptr;
        core->Finish();
    }
}

void Component::RemapReferences(const CloneMap&) {}

Scene& Component::GetScene() const { return _node->GetScene(); }

std::string Component::TypeName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = (status == 0 && demangled) ? demangled : mangled;
    std::free(demangled);
    if (name.rfind("wp::", 0) == 0) {
        name.erase(0, 4);
    }
    return name;
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) {
        return;
    }
    // Stored even without a node or under a hidden one; Activate reads it later.
    _enabled = enabled;
    if (!_node) {
        return;
    }
    if (enabled) {
        if (_node->ActiveInHierarchy()) {
            Activate();
        }
    } else {
        Deactivate();
    }
}

RoutineHandle Component::StartRoutine(Routine routine, std::string debugName) {
    if (!_live) {
        Log::Error("Routine \"" + debugName + "\" not started: " + TypeName() + " on \"" +
                   (_node ? _node->Name() : std::string("?")) + "\" is not active");
        return {};
    }
    Routine::Handle h = routine.Release();
    if (!h) {
        return {};
    }
    auto core = std::make_shared<detail::RoutineCore>();
    core->name = std::move(debugName);
    core->owner = this;
    core->scene = &GetScene();
    core->root = h;
    core->resumePoint = h;
    h.promise().core = core.get();
    // Listed before it runs, so that a StopAllRoutines during the first step reaches it too.
    _routines.push_back(core);
    core->Resume();
    if (core->finished) {
        Forget(core.get());
    }
    return RoutineHandle(core);
}

void Component::StopAllRoutines() {
    // The copy keeps the cores alive and the loop valid if Forget erases entries meanwhile.
    const auto copy = _routines;
    for (const auto& core : copy) {
        core->Stop();
    }
}

int Component::RunningRoutineCount() const {
    int n = 0;
    for (const auto& core : _routines) {
        n += (!core->finished && !core->stopRequested) ? 1 : 0;
    }
    return n;
}

float Component::DeltaTime() const { return GetScene().DeltaTime(); }

void Component::Attach(Node& node) { _node = &node; }

void Component::Activate() {
    if (_destroyed) {
        return;
    }
    if (!_awake) {
        _awake = true;
        Awake();
    }
    // Asked again after Awake, which may itself have switched the component off, hidden the node
    // or already made it live.
    if (_enabled && !_live && _node->ActiveInHierarchy()) {
        _live = true;
        GetScene().LiveChanged();
        OnEnable();
    }
}

void Component::Deactivate() {
    if (!_live) {
        return;
    }
    // Cleared first, so that StartRoutine refuses new routines while the old ones end, and a
    // nested call returns at once.
    _live = false;
    GetScene().LiveChanged();
    StopAllRoutines();
    OnDisable();
}

void Component::RunStart() {
    if (_live && !_started) {
        _started = true;
        Start();
    }
}

void Component::Forget(detail::RoutineCore* core) {
    if (_resuming) {
        return;  // swept after the pass, so that the list does not shift under it
    }
    std::erase_if(_routines, [core](const auto& c) { return c.get() == core; });
}

void Component::ResumeRoutines(bool endOfFrame) {
    if (_routines.empty()) {
        return;
    }
    // Walked by index, without a copy (no allocation per frame): routines started meanwhile
    // are appended and are not due in the pass that started them; ended ones stay listed,
    // finished, until the sweep.
    _resuming = true;
    // The size is read anew each turn because a step may append; a step that disables the
    // component ends the pass.
    for (size_t i = 0; i < _routines.size() && _live; ++i) {
        detail::RoutineCore& core = *_routines[i];
        if (core.Due(endOfFrame)) {
            core.Resume();
        }
    }
    _resuming = false;
    std::erase_if(_routines, [](const auto& c) { return c->finished; });
}

}  // namespace wp
