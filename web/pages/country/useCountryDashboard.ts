// The dashboard's five reads for one country, each on its own: a slow or failed one holds back none
// of the others. They run again when the country changes, never on a timer.
import { useMemo } from "react";
import { loadedOr, useLoad } from "../shared";
import {
  fetchCivicStats,
  fetchCountryMissions,
  fetchGovernmentProgrammes,
  fetchIndicators,
  fetchJoinedMissionIds,
} from "./countryApi";
import { kNoCivicStats, type CivicStats, type CountryMission, type EconomicIndicator, type GovernmentProgramme } from "./countryTypes";

export interface CountryDashboardData {
  stats: CivicStats;
  indicators: EconomicIndicator[];
  community: CountryMission[];
  programmes: GovernmentProgramme[];
  joinedIds: string[];
}

/** One of the reads, for the country shown; a failed one shows its empty value and is reported. */
function useCountryRead<T>(alpha3: string | null, read: (alpha3: string) => Promise<T>, key: keyof CountryDashboardData) {
  return useLoad(alpha3 === null ? null : () => read(alpha3), [alpha3], `reading the country dashboard's ${key}`);
}

export function useCountryDashboard(alpha3: string | null) {
  const stats = useCountryRead(alpha3, fetchCivicStats, "stats").load;
  const indicators = useCountryRead(alpha3, fetchIndicators, "indicators").load;
  const { load: community, update: updateCommunity } = useCountryRead(alpha3, fetchCountryMissions, "community");
  const joinedIds = useCountryRead(alpha3, () => fetchJoinedMissionIds(), "joinedIds").load;
  const programmes = useCountryRead(alpha3, fetchGovernmentProgrammes, "programmes").load;

  const data = useMemo<CountryDashboardData>(
    () => ({
      stats: loadedOr(stats, kNoCivicStats),
      indicators: loadedOr(indicators, []),
      community: loadedOr(community, []),
      programmes: loadedOr(programmes, []),
      joinedIds: loadedOr(joinedIds, []),
    }),
    [stats, indicators, community, programmes, joinedIds],
  );

  /** A community mission as a signup answered it. */
  const replaceMission = (mission: CountryMission) =>
    updateCommunity((list) => list.map((candidate) => (String(candidate.id) === String(mission.id) ? mission : candidate)));

  return { data, replaceMission };
}
