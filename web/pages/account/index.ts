// What other folders may use of the account page: the route component, for the route table.
export { default } from "./AccountPage";
