// What other folders may use of the administration pages: the frame (the route component) and the
// dashboards that the route table places inside it.
export { default } from "./AdminFrame";
export { AbPage, EventsPage, ModelsPage, OverviewPage, SessionsPage, ShapesPage, UsersPage } from "./dashboards";
