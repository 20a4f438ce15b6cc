// The civic statistics of a country: the reports the stand-in received, on top of counts from before
// it started, by category and by the agency each category is routed to.
import type { CivicReport } from "./state";

interface Agency {
  ministry_id: string;
  name: string;
}

// Where a report of each category goes; a country's own agency names replace these where it has them.
const kAgencyOfCategory: Readonly<Record<string, Agency>> = {
  infrastructure: { ministry_id: "works", name: "Ministry of Works" },
  transportation: { ministry_id: "transport", name: "Ministry of Transport" },
  public_safety: { ministry_id: "security", name: "Ministry of National Security" },
  health: { ministry_id: "health", name: "Ministry of Health" },
  environment: { ministry_id: "environment", name: "Ministry of Environment" },
  education: { ministry_id: "education", name: "Ministry of Education" },
  housing: { ministry_id: "housing", name: "Ministry of Housing" },
  utilities: { ministry_id: "utilities", name: "Public Utilities Commission" },
  recreation: { ministry_id: "sport", name: "Ministry of Sport and Culture" },
  social_services: { ministry_id: "social", name: "Ministry of Social Development" },
  animal_control: { ministry_id: "veterinary", name: "Veterinary Services" },
  noise_nuisance: { ministry_id: "local", name: "Local Government Authority" },
  government: { ministry_id: "public_service", name: "Ministry of the Public Service" },
  veterans: { ministry_id: "veterans", name: "Veterans Affairs Office" },
  mental_health: { ministry_id: "health", name: "Ministry of Health" },
  labor: { ministry_id: "labour", name: "Ministry of Labour" },
  homelessness: { ministry_id: "social", name: "Ministry of Social Development" },
  civil_rights: { ministry_id: "justice", name: "Ministry of Justice" },
  disaster: { ministry_id: "disaster", name: "Office of Disaster Preparedness" },
  aging: { ministry_id: "social", name: "Ministry of Social Development" },
};

// Reports from before the stand-in started, by country: [category, count].
const kSeededCounts: Readonly<Record<string, readonly [string, number][]>> = {
  USA: [["infrastructure", 412], ["transportation", 268], ["public_safety", 221], ["housing", 190], ["homelessness", 122], ["veterans", 64]],
  JAM: [["infrastructure", 87], ["utilities", 54], ["public_safety", 41], ["environment", 23], ["health", 17], ["noise_nuisance", 9]],
  TTO: [["disaster", 38], ["infrastructure", 31], ["public_safety", 27], ["utilities", 12]],
  BRB: [["transportation", 22], ["environment", 14], ["housing", 8]],
  GUY: [["utilities", 29], ["infrastructure", 26], ["health", 11], ["labor", 6]],
  ATG: [["utilities", 13], ["recreation", 7], ["animal_control", 5]],
  GRD: [["infrastructure", 12], ["environment", 9], ["mental_health", 3]],
  LCA: [["infrastructure", 19], ["environment", 15], ["animal_control", 6], ["education", 4]],
  VCT: [["disaster", 24], ["housing", 13], ["health", 7]],
};

function agencyOf(category: string): Agency {
  return kAgencyOfCategory[category] ?? { ministry_id: "other", name: "Other agencies" };
}

/** The statistics of the country filed under `alpha3`; a country with no reports has a total of 0. */
export function countryStats(alpha3: string, reports: readonly CivicReport[]) {
  const received = reports.filter((report) => report.country === alpha3).map((report): [string, number] => [report.category, 1]);
  const categories = new Map<string, number>();
  const agencies = new Map<string, Agency & { count: number }>();
  for (const [category, count] of [...(kSeededCounts[alpha3] ?? []), ...received]) {
    categories.set(category, (categories.get(category) ?? 0) + count);
    const agency = agencyOf(category);
    const row = agencies.get(agency.ministry_id) ?? { ...agency, count: 0 };
    agencies.set(agency.ministry_id, { ...row, count: row.count + count });
  }
  const byCategory = [...categories].map(([category, count]) => ({ category, count })).sort((a, b) => b.count - a.count);
  return {
    total: byCategory.reduce((sum, row) => sum + row.count, 0),
    by_category: byCategory,
    by_ministry: [...agencies.values()].sort((a, b) => b.count - a.count),
  };
}
