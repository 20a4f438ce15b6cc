// What other folders may use of the ad studio: the frame (the route component) and its tabs, which
// the route table places inside it.
export { default } from "./AdStudioFrame";
export { BriefTab } from "./BriefTab";
export { ReviewTab } from "./ReviewTab";
export { MetaTab } from "./MetaTab";
export { RankingsTab } from "./RankingsTab";
export { PublishTab } from "./PublishTab";
export { AdsTab } from "./AdsTab";
