// What other folders may use of the See page: the route component, for the route table.
export { default } from "./SeePage";
