// The civic data the feedback page and the country dashboard share: categories, country codes,
// the region tables and the saved location.
export { civicCategories, civicCategoryById, type CivicCategory } from "./civicCategories";
export {
  kCivicLocationKey,
  locationOf,
  parseSavedLocation,
  startingLocation,
  type CivicLocation,
} from "./civicLocation";
export { normalizeCountryCode, reportCountryCode } from "./countryCode";
export { findCity, findState, loadRegionTables, type Country, type Region, type RegionTables } from "./regions";
