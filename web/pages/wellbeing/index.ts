// What other folders may use of the wellbeing page: the route component, for the route table.
export { default } from "./WellbeingPage";
