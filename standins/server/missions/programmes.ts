// The government programmes the stand-in offers: fixed, so every fresh stand-in lists the same six,
// one of them cancelled and one completed. Live counts add the users who joined here.

export interface Programme {
  id: string;
  title: string;
  description: string;
  status: "active" | "completed" | "paused" | "cancelled";
  difficultyLevel: "beginner" | "intermediate" | "advanced" | "expert";
  /** Participants from before this stand-in started. */
  baseParticipants: number;
  maxParticipants: number;
  estimatedDuration: number;
  location: string;
  missionType: string;
  startDate: string;
  endDate: string;
  goalName: string;
  /** Why the programme suits a new user, for the recommendations; none = not recommended. */
  matchScore: number | null;
  reasons: string[];
}

export const programmes: readonly Programme[] = [
  {
    id: "101",
    title: "Coastal Clean-up Volunteers",
    description:
      "Join monthly beach and mangrove clean-ups with the Ministry of Environment. Equipment and transport from the town centre are provided.",
    status: "active",
    difficultyLevel: "beginner",
    baseParticipants: 38,
    maxParticipants: 60,
    estimatedDuration: 12,
    location: "Castries",
    missionType: "environment",
    startDate: "2026-01-10",
    endDate: "2026-06-30",
    goalName: "Clean shorelines",
    matchScore: 92,
    reasons: ["Matches your interest in the environment", "Close to your region", "No experience needed"],
  },
  {
    id: "102",
    title: "Digital Literacy Tutors",
    description:
      "Teach seniors to use phones, online banking and government e-services at community libraries, two evenings a week.",
    status: "active",
    difficultyLevel: "intermediate",
    baseParticipants: 14,
    maxParticipants: 25,
    estimatedDuration: 40,
    location: "Vieux Fort",
    missionType: "education",
    startDate: "2026-02-01",
    endDate: "2026-08-31",
    goalName: "Digital inclusion",
    matchScore: 78,
    reasons: ["Uses your teaching skills", "Evening schedule fits working hours"],
  },
  {
    id: "103",
    title: "Disaster Preparedness Wardens",
    description:
      "Train as a neighbourhood warden for the hurricane season: first aid, shelter logistics and emergency radio.",
    status: "active",
    difficultyLevel: "advanced",
    baseParticipants: 22,
    maxParticipants: 30,
    estimatedDuration: 60,
    location: "Gros Islet",
    missionType: "safety",
    startDate: "2026-03-15",
    endDate: "2026-11-30",
    goalName: "Resilient communities",
    matchScore: 64,
    reasons: ["Builds certified first-aid skills", "Needed in your district"],
  },
  {
    id: "104",
    title: "Youth Coding Bootcamp Mentors",
    description: "Mentor secondary-school students through a twelve-week web development bootcamp.",
    status: "paused",
    difficultyLevel: "expert",
    baseParticipants: 9,
    maxParticipants: 12,
    estimatedDuration: 36,
    location: "Online",
    missionType: "technology",
    startDate: "2026-04-01",
    endDate: "2026-07-01",
    goalName: "Future-ready youth",
    matchScore: null,
    reasons: [],
  },
  {
    id: "105",
    title: "Heritage Site Survey 2025",
    description: "Photograph and catalogue colonial-era buildings for the national heritage register.",
    status: "completed",
    difficultyLevel: "intermediate",
    baseParticipants: 40,
    maxParticipants: 40,
    estimatedDuration: 20,
    location: "Soufrière",
    missionType: "culture",
    startDate: "2025-05-01",
    endDate: "2025-10-31",
    goalName: "Preserve our heritage",
    matchScore: null,
    reasons: [],
  },
  {
    id: "106",
    title: "Rural Water Quality Monitoring",
    description: "Sample and test village water sources each month. Cancelled after the ministry took the work in-house.",
    status: "cancelled",
    difficultyLevel: "advanced",
    baseParticipants: 5,
    maxParticipants: 20,
    estimatedDuration: 30,
    location: "Dennery",
    missionType: "health",
    startDate: "2026-01-05",
    endDate: "2026-12-20",
    goalName: "Safe water for all",
    matchScore: null,
    reasons: [],
  },
];
