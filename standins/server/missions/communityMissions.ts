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
  {
    id: "cm-204",
    title: "Clean up Hellshire Beach",
    description: "Monthly Sunday clean-up of the beach and its mangrove edge; bags, gloves and water provided.",
    country: "JM",
    category: "environment",
    steps: ["Pick a Sunday on the calendar", "Meet at the fishing beach car park at 7 am", "Sort what you collect for recycling", "Log the bags you filled"],
    baseSignups: 212,
    baseCompletions: 64,
  },
  {
    id: "cm-205",
    title: "Map the potholes of Half Way Tree",
    description: "Walk or drive your route and pin every pothole, so the parish council sees the whole picture.",
    country: "JM",
    category: "infrastructure",
    steps: ["Open the map on your phone", "Pin each pothole with a photo", "Send the list through Feedback"],
    baseSignups: 1,
    baseCompletions: 0,
  },
  {
    id: "cm-206",
    title: "After-school homework club",
    description: "Help children with reading and maths in community centres across Port of Spain.",
    country: "TT",
    category: "education",
    steps: [],
    baseSignups: 48,
    baseCompletions: 9,
  },
  {
    id: "cm-207",
    title: "Check on an elderly neighbour",
    description: "Visit or call an older neighbour each week and report unmet needs to the welfare office.",
    country: "BB",
    category: "aging",
    steps: ["Choose a neighbour who lives alone", "Visit or call once a week", "Report what they need through Feedback"],
    baseSignups: 96,
    baseCompletions: 40,
  },
  {
    id: "cm-208",
    title: "Georgetown drainage watch",
    description: "Clear litter from street drains before the rains and report blocked kokers.",
    country: "GY",
    category: "utilities",
    steps: ["Adopt the drains on your street", "Clear them every Saturday", "Report blockages you cannot clear"],
    baseSignups: 37,
    baseCompletions: 5,
  },
  {
    id: "cm-209",
    title: "Stray dog census",
    description: "Count and photograph stray dogs in your village so the shelter can plan a neutering drive.",
    country: "AG",
    category: "animal_control",
    steps: ["Walk your village at dawn", "Photograph each dog you see", "Send the count through Feedback"],
    baseSignups: 18,
    baseCompletions: 2,
  },
  {
    id: "cm-210",
    title: "Hurricane kit drive",
    description: "Collect water, torches and first-aid kits for families who cannot afford them before the season.",
    country: "GD",
    category: "disaster",
    steps: [],
    baseSignups: 71,
    baseCompletions: 0,
  },
  {
    id: "cm-211",
    title: "Ash clean-up crews",
    description: "Help clear volcanic ash from school roofs and gutters in the north of the island.",
    country: "VC",
    category: "disaster",
    steps: ["Join a crew for a Saturday", "Bring a mask and gloves", "Clear roofs and gutters with your crew"],
    baseSignups: 133,
    baseCompletions: 58,
  },
];
