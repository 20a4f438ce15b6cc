// The country dashboard's records as the servers send them; only the keys the page reads.

export interface CivicStats {
  total: number;
  by_category: { category: string; count: number }[];
  by_ministry: { ministry_id: string; name: string; count: number }[];
}

export interface IndicatorPoint {
  year: number;
  value: number | null;
}

export interface EconomicIndicator {
  code: string;
  label: string;
  unit: string;
  latest: number | null;
  latest_year: number | null;
  series: IndicatorPoint[];
  projection: number | null;
}

export interface CountryMission {
  id: string | number;
  title?: string;
  description?: string;
  category?: string;
  steps?: string[];
  signup_count?: number;
  completion_count?: number;
}

export interface GovernmentProgramme {
  id: string | number;
  title?: string;
  description?: string;
  category?: string;
  difficulty?: string;
  points?: number;
}

export const kNoCivicStats: CivicStats = { total: 0, by_category: [], by_ministry: [] };
