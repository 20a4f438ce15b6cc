// What other folders may use of the daily brief: the route component, for the route table.
export { default } from "./BriefPage";
