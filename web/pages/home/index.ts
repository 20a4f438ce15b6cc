// What other folders may use of the home page: the route component, for the route table.
export { default } from "./WebHomePage";
