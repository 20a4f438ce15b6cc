// What other folders may use of the sign-in page: the route component, for the route table.
export { default } from "./SignInPage";
