// The dashboard's five reads for one country, each on its own: a slow or failed one holds back none
// of the others. They run again when the country changes or on Try again, never on a timer.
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

/** One of the reads, for the country shown; a failed one is reported, and its section is left out. */
function useCountryRead<T>(alpha3: string | null, read: (alpha3: string) => Promise<T>, key: keyof CountryDashboardData) {
  return useLoad(alpha3 === null ? null : () => read(alpha3), [alpha3], `reading the country dashboard's ${key}`);
}

export function useCountryDashboard(alpha3: string | null) {
  const statsRead = useCountryRead(alpha3, fetchCivicStats, "stats");
  const indicatorsRead = useCountryRead(alpha3, fetchIndicators, "indicators");
  const communityRead = useCountryRead(alpha3, fetchCountryMissions, "community");
  // Which missions were joined only marks cards; without it they read as not joined yet.
  const joinedIds = useCountryRead(alpha3, () => fetchJoinedMissionIds(), "joinedIds").load;
  const programmesRead = useCountryRead(alpha3, fetchGovernmentProgrammes, "programmes");
  const { load: stats } = statsRead;
  const { load: indicators } = indicatorsRead;
  const { load: community, update: updateCommunity } = communityRead;
  const { load: programmes } = programmesRead;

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

  const failedReads = [statsRead, indicatorsRead, communityRead, programmesRead].filter((read) => read.load.kind === "failed");
  // Asks again for what failed; what loaded stays shown.
  const retry = () => failedReads.forEach((read) => read.reload());

  /** A community mission as a signup answered it. */
  const replaceMission = (mission: CountryMission) =>
    updateCommunity((list) => list.map((candidate) => (String(candidate.id) === String(mission.id) ? mission : candidate)));

  return { data, replaceMission, isAnyFailed: failedReads.length > 0, isStatsIn: stats.kind === "ready", retry };
}
