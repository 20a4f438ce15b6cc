// The ways to act in the country: government programmes, then community missions, one open card of
// each kind at a time, and what the last refused join says.
import { useState } from "react";
import { Link } from "react-router";
import { useTranslator } from "../../i18n";
import type { JoinRefusal } from "./countryApi";
import type { CountryMission, GovernmentProgramme } from "./countryTypes";
import { CommunityCard, ProgrammeCard } from "./MissionCards";
import { useMissionJoins } from "./useMissionJoins";

export interface MissionsSectionProps {
  name: string;
  alpha3: string;
  programmes: GovernmentProgramme[];
  community: CountryMission[];
  joinedIds: string[];
  onMissionChanged: (mission: CountryMission) => void;
}

const isSignInRefusal = (refusal: JoinRefusal) =>
  "key" in refusal && (refusal.key === "signInCommunity" || refusal.key === "signInGovernment");

export function MissionsSection({ name, alpha3, programmes, community, joinedIds, onMissionChanged }: MissionsSectionProps) {
  const t = useTranslator("countryDashboard");
  const tm = useTranslator("missionCard");
  const [openProgramme, setOpenProgramme] = useState<string | null>(null);
  const [openMission, setOpenMission] = useState<string | null>(null);
  const { stateOf, join, refusal } = useMissionJoins(joinedIds, onMissionChanged);
  if (programmes.length === 0 && community.length === 0) return null;
  const toggle = (current: string | null, id: string) => (current === id ? null : id);
  return (
    <section className="flex flex-col gap-4" aria-labelledby="country-missions">
      <div className="flex flex-col gap-1">
        <h2 id="country-missions" className="text-xl font-light">
          {t("missions")}
        </h2>
        <p className="text-sm text-zinc-400">{t("missionsLead", { name })}</p>
      </div>
      <div className="flex flex-col gap-3">
        {programmes.map((programme) => {
          const id = String(programme.id);
          return (
            <ProgrammeCard
              key={`government-${id}`}
              mission={programme}
              alpha3={alpha3}
              isOpen={openProgramme === id}
              onToggle={() => setOpenProgramme((current) => toggle(current, id))}
              joinState={stateOf("government", id)}
              onJoin={() => join("government", id)}
            />
          );
        })}
        {community.map((mission) => {
          const id = String(mission.id);
          return (
            <CommunityCard
              key={`community-${id}`}
              mission={mission}
              alpha3={alpha3}
              isOpen={openMission === id}
              onToggle={() => setOpenMission((current) => toggle(current, id))}
              joinState={stateOf("community", id)}
              onJoin={() => join("community", id)}
            />
          );
        })}
      </div>
      {refusal ? (
        <p role="status" className="text-sm text-amber-300">
          {"key" in refusal ? tm(refusal.key) : refusal.text}
          {isSignInRefusal(refusal) ? (
            <>
              {" "}
              <Link to="/" className="underline underline-offset-4 hover:text-amber-200">
                {tm("signIn")}
              </Link>
            </>
          ) : null}
        </p>
      ) : null}
    </section>
  );
}
