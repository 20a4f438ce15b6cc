// What other folders may use of the country dashboard: the route component, for the route table.
export { default } from "./CountryDashboardPage";
