// What other folders may use of the support page: the route component, for the route table.
export { default } from "./SupportPage";
