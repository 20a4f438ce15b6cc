// What other folders may use of the administration pages: the frame (the route component) and the
// dashboards that the route table places inside it.
export { default } from "./AdminFrame";
export { AbPage } from "./AbPage";
export { EventsPage } from "./EventsPage";
export { ModelsPage } from "./ModelsPage";
export { OverviewPage } from "./OverviewPage";
export { SessionsPage } from "./SessionsPage";
export { ShapesPage } from "./ShapesPage";
export { UsersPage } from "./UsersPage";
