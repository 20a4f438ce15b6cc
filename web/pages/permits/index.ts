// What other folders may use of the permits page: the route component, for the route table.
export { default } from "./PermitsPage";
