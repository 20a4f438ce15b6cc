// Missions as more than one page shows them: the list calls, cards, grids, counts and placeholders.
export { fetchEnrolments, fetchGovernmentMissions, fetchMatches, fetchMission, fetchMissionLists, joinMission, leaveMission, type MissionLists } from "./missionsApi";
export { CommunityMissionCard, EnrolmentCard, MatchCard, MissionCard } from "./MissionCards";
export { isEnrolledIn, isJoinable, missionCounts, shownParticipants } from "./missionCounts";
export { Badge, capitalised, difficultyTone, statusTone } from "./Badge";
export { MatchGrid, MissionGrid } from "./MissionGrids";
export { MissionCounter } from "./MissionCounter";
export { Pulse } from "./Pulse";
export type { CommunityMission, Mission, MissionEnrollment, MissionMatch } from "./missionTypes";
