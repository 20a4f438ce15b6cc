// Joining from the dashboard: which missions are joining or joined, and the last refusal of each kind.
import { useState } from "react";
import { bestEffort } from "../../logging";
import { joinProgramme, signUpForMission, type JoinRefusal } from "./countryApi";
import type { CountryMission } from "./countryTypes";
import type { JoinState } from "./MissionCardFrame";

type Kind = "community" | "government";

const keyOf = (kind: Kind, id: string | number) => `${kind}:${String(id)}`;

export function useMissionJoins(joinedCommunityIds: readonly string[], onMissionChanged: (mission: CountryMission) => void) {
  const [states, setStates] = useState<Record<string, JoinState>>({});
  const [refusals, setRefusals] = useState<Partial<Record<Kind, JoinRefusal>>>({});

  const stateOf = (kind: Kind, id: string | number): JoinState => {
    const state = states[keyOf(kind, id)];
    if (state) return state;
    return kind === "community" && joinedCommunityIds.includes(String(id)) ? "joined" : "idle";
  };

  const settle = (kind: Kind, id: string | number, outcome: { ok: true } | { ok: false; refusal: JoinRefusal }) => {
    setStates((current) => ({ ...current, [keyOf(kind, id)]: outcome.ok ? "joined" : "idle" }));
    setRefusals((current) => {
      const { [kind]: _previous, ...others } = current;
      return outcome.ok ? others : { ...others, [kind]: outcome.refusal };
    });
  };

  const join = (kind: Kind, id: string | number) => {
    if (stateOf(kind, id) !== "idle") return;
    setStates((current) => ({ ...current, [keyOf(kind, id)]: "joining" }));
    const work =
      kind === "community"
        ? signUpForMission(id).then((outcome) => {
            if (outcome.ok && outcome.mission) onMissionChanged(outcome.mission);
            settle(kind, id, outcome);
          })
        : joinProgramme(id).then((outcome) => settle(kind, id, outcome));
    bestEffort(work, `joining a ${kind} mission`);
  };

  // The community message wins when both kinds were refused.
  const refusal = refusals.community ?? refusals.government ?? null;
  return { stateOf, join, refusal };
}
