// The community missions the stand-in knows, with the sign-ups from before it started.

export interface CommunityMission {
  id: string;
  title: string;
  description: string;
  country: string;
  category: string;
  steps: string[];
  baseSignups: number;
  baseCompletions: number;
}

export const communityMissions: readonly CommunityMission[] = [
  {
    id: "cm-201",
    title: "Plant 500 trees in Castries",
    description: "Neighbours plant and water native saplings along the river walk every Saturday morning.",
    country: "LC",
    category: "environment_climate",
    steps: ["Sign up for a Saturday slot", "Collect saplings at the market", "Plant and water with your group"],
    baseSignups: 57,
    baseCompletions: 12,
  },
  {
    id: "cm-202",
    title: "Report broken street lights",
    description: "Walk your street after dark and report every light that is out, with a photo and location.",
    country: "LC",
    category: "infrastructure",
    steps: ["Walk your street after dark", "Photograph each broken light", "Send the report through Feedback"],
    baseSignups: 23,
    baseCompletions: 0,
  },
  {
    id: "cm-203",
    title: "Reading buddies for primary schools",
    description: "Read with a child for half an hour a week at your nearest primary school.",
    country: "US",
    category: "education",
    steps: [],
    baseSignups: 140,
    baseCompletions: 31,
  },
];
