/*
 * Runs a small state graph on a host that writes down every action started or updated and every
 * condition tested, then compares the whole record. The order and the absence of entries both
 * count, so a condition evaluated needlessly fails the test too.
 */
#include "battle/flow/state.h"

#include "battle/flow/state_controller.h"
#include "support/engine_test.h"

namespace {

/// Notes every step that its graph takes.
class TracingHost final : public KM_StateController {
public:
    // A target equal to m_RemainInState means staying put, so start actions do not run again.
    void ChangeToState(KM_SO_State* state) override {
        if (state != m_RemainInState) EnterState(state);
    }
    std::string trace;
};
REGISTER_TYPE(TracingHost);

// The cast is unchecked: these actions and conditions may run on a TracingHost alone.
void Trace(KM_StateController& host, const std::string& step) {
    static_cast<TracingHost&>(host).trace += step + " ";
}

class TracedAction final : public KM_SO_StateAction {
public:
    void Describe(Fields& fields) override { fields("id", id); }
    void StartAction(KM_StateController& host) override { Trace(host, "start:" + id); }
    void UpdateAction(KM_StateController& host) override { Trace(host, "update:" + id); }
    std::string id;
};
REGISTER_TYPE(TracedAction);

class TracedCondition final : public KM_SO_Condition {
public:
    void Describe(Fields& fields) override { fields("holds", holds); }
    bool IsConditionMeet(KM_StateController& host) override {
        Trace(host, holds ? "yes" : "no");
        return holds;
    }
    bool holds = false;
};
REGISTER_TYPE(TracedCondition);

using StateGraph = EngineTest;

// The first transition stops at its false condition, so its second one leaves no "yes". The next
// writes "no" and enters the detour, yet the old state's list goes on: the third has no
// conditions, holds, and enters "last". The fourth is never reached, and the detour is never
// updated.
TEST_F(StateGraph, KeepsTestingTheOldStateAfterAFalseBranchAndStopsAtTheFirstThatHolds) {
    const Ref<TracingHost> host = Make(R"({ "components": { "TracingHost": { "m_CurrentState": {
        "type": "KM_SO_BasicState", "m_Actions": [ { "type": "TracedAction", "id": "first" } ],
        "m_Transitions": [
          { "m_Conditions": [ { "type": "TracedCondition" }, { "type": "TracedCondition", "holds": true } ] },
          { "m_Conditions": [ { "type": "TracedCondition" } ],
            "m_FalseState": { "type": "KM_SO_BasicState", "m_Actions": [ { "type": "TracedAction", "id": "detour" } ] } },
          { "m_TrueState": { "type": "KM_SO_BasicState", "m_Actions": [ { "type": "TracedAction", "id": "last" } ] } },
          { "m_Conditions": [ { "type": "TracedCondition", "holds": true } ] } ] } } } })")
                                      ->GetComponent<TracingHost>();
    Step(2);
    EXPECT_EQ(host->trace, "start:first update:first no no start:detour start:last update:last ");
}

}  // namespace
