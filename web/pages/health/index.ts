// What other folders may use of the health page: the route component, for the route table.
export { default } from "./HealthPage";
