// The government programmes each featured country's dashboard offers, by three-letter country code.
// They join like the Pelno catalogue's programmes but stay off the missions page's list, which shows
// the St. Lucia pilot catalogue only.
import type { Programme } from "./programmes";

export interface CountryProgramme extends Programme {
  /** Three-letter code, as the dashboard asks for it. */
  country: string;
  /** A civic category id. */
  category: string;
  points: number;
}

interface Outline {
  country: string;
  slug: string;
  title: string;
  description: string;
  category: string;
  difficulty: Programme["difficultyLevel"];
  points: number;
  location: string;
  participants: [current: number, max: number];
}

const outlines: readonly Outline[] = [
  { country: "USA", slug: "us-1", title: "Community Emergency Response Team", description: "Train with your county's emergency management office to help neighbours in the first hours after a disaster.", category: "disaster", difficulty: "intermediate", points: 250, location: "Nationwide", participants: [812, 2000] },
  { country: "USA", slug: "us-2", title: "Veterans Benefits Navigators", description: "Help veterans file benefit and healthcare claims at a local VA outreach desk.", category: "veterans", difficulty: "beginner", points: 120, location: "Washington, D.C.", participants: [143, 400] },
  { country: "JAM", slug: "jm-1", title: "National Tree Planting Initiative", description: "Plant and care for seedlings with the Forestry Department toward three million new trees across the island.", category: "environment", difficulty: "beginner", points: 100, location: "Kingston", participants: [964, 3000] },
  { country: "JAM", slug: "jm-2", title: "Road Condition Reporters", description: "Log potholes and damaged culverts on parish roads for the National Works Agency's repair schedule.", category: "infrastructure", difficulty: "beginner", points: 80, location: "St. Catherine", participants: [211, 1000] },
  { country: "JAM", slug: "jm-3", title: "Literacy Volunteers for Primary Schools", description: "Read with grade-four students twice a week under the Ministry of Education's literacy programme.", category: "education", difficulty: "intermediate", points: 180, location: "Montego Bay", participants: [87, 250] },
  { country: "TTO", slug: "tt-1", title: "Flood Watch Volunteers", description: "Monitor river levels in the rainy season and alert the Office of Disaster Preparedness.", category: "disaster", difficulty: "intermediate", points: 200, location: "Port of Spain", participants: [56, 150] },
  { country: "TTO", slug: "tt-2", title: "Senior Citizens Companion Programme", description: "Visit isolated older adults weekly with the Division of Ageing.", category: "aging", difficulty: "beginner", points: 90, location: "San Fernando", participants: [34, 120] },
  { country: "BRB", slug: "bb-1", title: "Coastal Zone Reef Survey", description: "Photograph and record reef health along the west coast with the Coastal Zone Management Unit.", category: "environment", difficulty: "advanced", points: 300, location: "Holetown", participants: [19, 40] },
  { country: "BRB", slug: "bb-2", title: "Bus Stop Accessibility Audit", description: "Check ramps, shelters and signage at bus stops for the Transport Board.", category: "transportation", difficulty: "beginner", points: 70, location: "Bridgetown", participants: [42, 100] },
  { country: "GUY", slug: "gy-1", title: "Hinterland Water Quality Testing", description: "Test well and creek water in hinterland villages with the Ministry of Health's field teams.", category: "health", difficulty: "advanced", points: 280, location: "Lethem", participants: [12, 30] },
  { country: "GUY", slug: "gy-2", title: "Digital Skills for Small Businesses", description: "Coach shop owners in online payments and bookkeeping for the Small Business Bureau.", category: "labor", difficulty: "intermediate", points: 160, location: "Georgetown", participants: [61, 150] },
  { country: "ATG", slug: "ag-1", title: "Beach Access Stewards", description: "Keep public beach paths open and clean with the Development Control Authority.", category: "recreation", difficulty: "beginner", points: 60, location: "St. John's", participants: [28, 80] },
  { country: "ATG", slug: "ag-2", title: "Hurricane Shelter Wardens", description: "Prepare and staff community shelters with the National Office of Disaster Services.", category: "disaster", difficulty: "intermediate", points: 220, location: "All Saints", participants: [47, 120] },
  { country: "GRD", slug: "gd-1", title: "Nutmeg Farmers Climate Resilience", description: "Help smallholders replant and shade-protect nutmeg groves with the Ministry of Agriculture.", category: "environment", difficulty: "intermediate", points: 150, location: "Grenville", participants: [33, 90] },
  { country: "GRD", slug: "gd-2", title: "Youth Mental Health Peer Listeners", description: "Train as a peer listener for secondary-school students with the Ministry of Health.", category: "mental_health", difficulty: "advanced", points: 260, location: "St. George's", participants: [15, 45] },
  { country: "LCA", slug: "lc-1", title: "Street Lighting Survey", description: "Map working and broken street lights in your community for the Ministry of Infrastructure.", category: "infrastructure", difficulty: "beginner", points: 80, location: "Castries", participants: [74, 200] },
  { country: "LCA", slug: "lc-2", title: "Animal Welfare Foster Network", description: "Foster rescued dogs and cats until adoption with the Veterinary Services Unit.", category: "animal_control", difficulty: "beginner", points: 110, location: "Gros Islet", participants: [22, 60] },
  { country: "VCT", slug: "vc-1", title: "Volcano Recovery Home Repairs", description: "Help families in the red zone repair roofs and water tanks with NEMO.", category: "housing", difficulty: "intermediate", points: 240, location: "Georgetown", participants: [58, 150] },
  { country: "VCT", slug: "vc-2", title: "Public Health Outreach Days", description: "Run screening days in rural clinics with the Ministry of Health.", category: "health", difficulty: "beginner", points: 0, location: "Kingstown", participants: [26, 80] },
];

export const countryProgrammes: readonly CountryProgramme[] = outlines.map((outline) => ({
  id: `gov-${outline.slug}`,
  title: outline.title,
  description: outline.description,
  status: "active",
  difficultyLevel: outline.difficulty,
  baseParticipants: outline.participants[0],
  maxParticipants: outline.participants[1],
  estimatedDuration: 20,
  location: outline.location,
  missionType: outline.category,
  startDate: "2026-01-05",
  endDate: "2026-12-18",
  goalName: outline.title,
  matchScore: null,
  reasons: [],
  country: outline.country,
  category: outline.category,
  points: outline.points,
}));
