/*
 * Runs objects and behaviours through a live engine context and checks the order in which their
 * call-ins arrive. Recorders append strings such as "a.create" to a journal, which the tests
 * inspect after building objects, toggling activity, running frames or destroying things. Create
 * and enable can arrive as soon as a component is added, while start and update need a frame.
 * Destruction is carried out at the end of a frame, not at the call that asks for it.
 */
#include <gtest/gtest.h>

#include "engine/core/context.h"
#include "engine/core/object.h"
#include "tests/engine/call_in_recorder.h"

using engine::Object;
using testing_support::CallInRecorder;

namespace {

using Journal = std::vector<std::string>;

// GoogleTest builds a new fixture for each test, so each starts with an empty journal and a fresh
// context. Object::Create takes no context argument and works on the current one.
class Lifecycle : public ::testing::Test {
protected:
    void Frame() { context.loop.RunFrame(1.0f / 60.0f); }
    Journal journal;  // outlives the context, whose shutdown still writes to it
    engine::Context context;
};

TEST_F(Lifecycle, AddingToAnActiveObjectCreatesAndEnablesAtOnceAndStartsNextFrame) {
    Object* object = Object::Create("a");
    object->AddComponent<CallInRecorder>(journal, "a", engine::TickUpdate);
    EXPECT_EQ(journal, (Journal{"a.create", "a.enable"}));
    Frame();
    EXPECT_EQ(journal, (Journal{"a.create", "a.enable", "a.start", "a.update"}));
}

// Creation is tied to being active in the hierarchy, not to the component being added: the child's
// own switch stays on, yet nothing is recorded until the parent is switched on.
TEST_F(Lifecycle, BehaviourUnderAnInactiveParentIsCreatedWhenItFirstBecomesActive) {
    Object* parent = Object::Create("parent");
    parent->SetActive(false);
    Object* child = Object::Create("child", parent);
    child->AddComponent<CallInRecorder>(journal, "c", engine::TickNone);
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_FALSE(child->ActiveInHierarchy());
    parent->SetActive(true);
    EXPECT_EQ(journal, (Journal{"c.create", "c.enable"}));
    // A second off and on adds one disable and one enable but no second create.
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_EQ(journal, (Journal{"c.create", "c.enable", "c.disable", "c.enable"}));
}

TEST_F(Lifecycle, DisabledBehaviourIsCreatedButNotEnabledUntilSwitchedOn) {
    Object* object = Object::Create("a");
    object->SetActive(false);
    auto& recorder = object->AddComponent<CallInRecorder>(journal, "a", engine::TickUpdate);
    // Switched off while the object is still inactive; on an active object the component would
    // have been enabled as soon as it was added.
    recorder.SetEnabled(false);
    object->SetActive(true);
    EXPECT_EQ(journal, (Journal{"a.create"}));
    Frame();
    EXPECT_EQ(journal, (Journal{"a.create"}));
    recorder.SetEnabled(true);
    Frame();
    EXPECT_EQ(journal, (Journal{"a.create", "a.enable", "a.start", "a.update"}));
}

TEST_F(Lifecycle, TemplateCopyRunsCreationAfterTheWholeHierarchyExistsAndPoolsSwitchItOff) {
    context.templates.Register("pair", [&] {
        Object* root = Object::Create("root");
        root->AddComponent<CallInRecorder>(journal, "root", engine::TickNone);
        // These markers sit right after each component is added, so the expected journal shows
        // that root.create waits until the child has been built as well.
        journal.push_back("built root");
        Object* child = Object::Create("child", root);
        child->AddComponent<CallInRecorder>(journal, "child", engine::TickNone);
        journal.push_back("built child");
        return root;
    });
    Object* copy = context.templates.Get("pair").Instantiate();
    copy->SetActive(false);
    EXPECT_EQ(journal, (Journal{"built root", "built child", "root.create", "root.enable", "child.create",
                                "child.enable", "root.disable", "child.disable"}));
}

// Create and enable arrive as a pair for each object, in the order the objects were made, and both
// starts wait for the frame.
TEST_F(Lifecycle, AllCreationCallInsOfABuildRunBeforeAnyStart) {
    context.world.BeginBuild();
    for (const char* name : {"a", "b"}) {
        Object::Create(name)->AddComponent<CallInRecorder>(journal, name, engine::TickNone);
    }
    context.world.EndBuild();
    Frame();
    EXPECT_EQ(journal, (Journal{"a.create", "a.enable", "b.create", "b.enable", "a.start", "b.start"}));
}

// Instantiates a template from inside its own creation call-in and at once switches the copy off.
// The template "copy" must be registered before this behaviour is created, and the journal must
// outlive it because only a reference is kept.
class PoolLike : public engine::Behaviour {
public:
    explicit PoolLike(Journal& journal) : journal_(journal) {}

protected:
    void OnCreate() override {
        journal_.push_back("pool.create");
        Object* copy = engine::Context::Current().templates.Get("copy").Instantiate();
        // This yields copy.disable only if the copy was already enabled when Instantiate returned,
        // which is how the test below would notice a postponed creation.
        copy->SetActive(false);
    }

private:
    Journal& journal_;
};

TEST_F(Lifecycle, ACopyMadeInsideACreationCallInIsCreatedAtOnceWithoutRushingTheRestOfTheScene) {
    context.templates.Register("copy", [&] {
        Object* copy = Object::Create("copy");
        copy->AddComponent<CallInRecorder>(journal, "copy", engine::TickNone);
        return copy;
    });
    context.world.BeginBuild();
    Object::Create("pool")->AddComponent<PoolLike>(journal);
    Object::Create("later")->AddComponent<CallInRecorder>(journal, "later", engine::TickNone);
    context.world.EndBuild();
    EXPECT_EQ(journal, (Journal{"pool.create", "copy.create", "copy.enable", "copy.disable", "later.create",
                                "later.enable"}));
}

TEST_F(Lifecycle, DestructionIsDeferredToTheEndOfTheFrameAndRefsNoticeIt) {
    Object* parent = Object::Create("parent");
    Object* child = Object::Create("child", parent);
    auto& recorder = child->AddComponent<CallInRecorder>(journal, "c", engine::TickNone);
    engine::Ref<Object> parentRef(parent);
    engine::Ref<CallInRecorder> recorderRef(&recorder);

    Frame();
    Object::Destroy(parent);
    EXPECT_EQ(parentRef.Get(), parent) << "still alive until the frame ends";
    EXPECT_TRUE(parent->IsDestroyRequested());
    journal.clear();
    Frame();
    EXPECT_EQ(journal, (Journal{"c.disable", "c.destroy"}));
    EXPECT_EQ(parentRef.Get(), nullptr);
    EXPECT_EQ(recorderRef.Get(), nullptr);
    EXPECT_EQ(context.world.ObjectCount(), 0);

    // The freed slots are reused by new objects, and the old refs must not wake up.
    Object* reuse = Object::Create("reuse");
    // Only a new component in the old one's place could fool recorderRef, so an object alone would
    // not test it.
    reuse->AddComponent<CallInRecorder>(journal, "r", engine::TickNone);
    EXPECT_EQ(parentRef.Get(), nullptr);
    EXPECT_EQ(recorderRef.Get(), nullptr);
}

TEST_F(Lifecycle, DestroyingOneComponentLeavesTheObject) {
    Object* object = Object::Create("a");
    auto& recorder = object->AddComponent<CallInRecorder>(journal, "a", engine::TickUpdate);
    Frame();
    Object::Destroy(&recorder);
    // A component awaiting destruction is hidden from lookups before the next frame has run.
    EXPECT_EQ(object->GetComponent<CallInRecorder>(), nullptr);
    Frame();
    EXPECT_EQ(journal.back(), "a.destroy");
    EXPECT_EQ(context.world.ObjectCount(), 1);
    journal.clear();
    Frame();
    EXPECT_TRUE(journal.empty());
}

TEST_F(Lifecycle, ContextShutdownRunsDestroyCallIns) {
    Journal outer;
    {
        engine::Context inner;
        // Goes into the inner context while that one exists. No frame runs, so the expected
        // journal has no start.
        Object::Create("a")->AddComponent<CallInRecorder>(outer, "a", engine::TickNone);
    }
    EXPECT_EQ(outer, (Journal{"a.create", "a.enable", "a.disable", "a.destroy"}));
}

// Switches off its own object and asks for another's destruction in the middle of the update pass.
// The pointer may be null; the test fills it in once both objects exist.
class SelfDisabling : public engine::Behaviour {
public:
    explicit SelfDisabling(std::vector<std::string>& journal) : Behaviour(engine::TickUpdate), journal_(journal) {}
    engine::Object* other = nullptr;

protected:
    void OnUpdate() override {
        journal_.push_back("self.update");
        GetObject().SetActive(false);
        if (other) Object::Destroy(other);
    }

private:
    std::vector<std::string>& journal_;
};

TEST_F(Lifecycle, CallInsMayDisableAndDestroyDuringATick) {
    Object* first = Object::Create("first");
    auto& selfDisabling = first->AddComponent<SelfDisabling>(journal);
    Object* second = Object::Create("second");
    second->AddComponent<CallInRecorder>(journal, "second", engine::TickUpdate);
    selfDisabling.other = second;
    Frame();
    EXPECT_EQ(journal, (Journal{"second.create", "second.enable", "second.start", "self.update",
                                "second.update", "second.disable", "second.destroy"}))
        << "a destroyed object still finishes the frame it was destroyed in";
    journal.clear();
    Frame();
    EXPECT_TRUE(journal.empty());
}

TEST_F(Lifecycle, FocusReachesLiveBehavioursOnly) {
    Object::Create("on")->AddComponent<CallInRecorder>(journal, "on", engine::TickNone);
    Object* off = Object::Create("off");
    off->AddComponent<CallInRecorder>(journal, "off", engine::TickNone);
    // This object was created and enabled earlier, so the test shows that current activity decides
    // who hears the broadcast.
    off->SetActive(false);
    journal.clear();
    context.world.BroadcastFocus(false);
    EXPECT_EQ(journal, (Journal{"on.blur"}));
}

}  // namespace
