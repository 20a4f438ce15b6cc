// What other folders may use of the missions pages: the two route components, and the list calls,
// cards, grids, counts and placeholders that other pages show missions with.
export { default } from "./MissionsPage";
export { MissionDetailPage } from "./MissionDetailPage";
export { fetchEnrolments, fetchGovernmentMissions, fetchMatches, fetchMissionLists, type MissionLists } from "./missionsApi";
export { CommunityMissionCard, EnrolmentCard, MatchCard, MissionCard } from "./MissionCards";
export { missionCounts } from "./missionCounts";
export { MatchGrid, MissionGrid } from "./MissionGrids";
export { MissionCounter } from "./MissionCounter";
export { Pulse } from "./Pulse";
export type { CommunityMission, Mission, MissionEnrollment, MissionMatch } from "./missionTypes";
