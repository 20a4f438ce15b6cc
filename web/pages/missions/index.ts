// What other folders may use of the missions pages: the two route components.
export { default } from "./MissionsPage";
export { MissionDetailPage } from "./MissionDetailPage";
