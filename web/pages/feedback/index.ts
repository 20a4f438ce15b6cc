// What other folders may use of the civic feedback page: the route component, for the route table.
export { default } from "./FeedbackPage";
