// What other folders may use of the profile page: the route component, for the route table.
export { default } from "./ProfilePage";
