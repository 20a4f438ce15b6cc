// What other folders may use of the Learn page: the route component, for the route table.
export { default } from "./LearnPage";
