// The dashboards' data: the server's answers read into typed rows, and the numbers, times, trends,
// experiment results and images worked out from them for display.
export { experimentResults, type ExperimentResult } from "./abResults";
export { barPercent, relativeTime, shortId, spanText, trendMark, trendText } from "./adminFormat";
export {
  type AdminStats,
  readEvents,
  readExperiments,
  readSessions,
  readShapeCatalog,
  readStats,
  readUsers,
  type SessionRow,
  type Shape,
} from "./adminRecords";
export { averageTurns } from "./averageTurns";
export { eventNameClass, propertiesText } from "./eventDisplay";
export { type CountRow, summariseModels, totalCount } from "./modelUsage";
export { svgImageSource } from "./svgImage";
