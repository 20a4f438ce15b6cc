// The dashboards the administration frame shows, one a page.
export { AbPage } from "./AbPage";
export { EventsPage } from "./EventsPage";
export { ModelsPage } from "./ModelsPage";
export { OverviewPage } from "./OverviewPage";
export { SessionsPage } from "./SessionsPage";
export { ShapesPage } from "./ShapesPage";
export { UsersPage } from "./UsersPage";
