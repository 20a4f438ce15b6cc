// What other folders may use of the questions and answers page: the route component, for the route table.
export { default } from "./FaqPage";
