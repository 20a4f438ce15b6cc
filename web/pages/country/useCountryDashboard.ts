// The dashboard's five reads for one country, each on its own: a slow or failed one holds back none
// of the others. They run again when the country changes, never on a timer.
import { useEffect, useState } from "react";
import { bestEffort } from "../../logging";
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

const kEmpty: CountryDashboardData = { stats: kNoCivicStats, indicators: [], community: [], programmes: [], joinedIds: [] };

export function useCountryDashboard(alpha3: string | null) {
  const [data, setData] = useState<CountryDashboardData>(kEmpty);

  useEffect(() => {
    setData(kEmpty);
    if (alpha3 === null) return;
    let isCurrent = true;
    const take = <K extends keyof CountryDashboardData>(key: K, read: Promise<CountryDashboardData[K]>) => {
      const shown = read.then((value) => {
        if (isCurrent) setData((current) => ({ ...current, [key]: value }));
      });
      bestEffort(shown, `reading the country dashboard's ${key}`);
    };
    take("stats", fetchCivicStats(alpha3));
    take("indicators", fetchIndicators(alpha3));
    take("community", fetchCountryMissions(alpha3));
    take("joinedIds", fetchJoinedMissionIds());
    take("programmes", fetchGovernmentProgrammes(alpha3));
    return () => {
      isCurrent = false;
    };
  }, [alpha3]);

  /** A community mission as a signup answered it. */
  const replaceMission = (mission: CountryMission) =>
    setData((current) => ({
      ...current,
      community: current.community.map((candidate) => (String(candidate.id) === String(mission.id) ? mission : candidate)),
    }));

  return { data, replaceMission };
}
