// What other folders may use of the insights page: the route component, for the route table.
export { default } from "./InsightsPage";
