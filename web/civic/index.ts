// The civic data the feedback page, the country dashboard and the menu share: categories, country
// codes and names, the region tables and the saved location.
export { civicCategories, civicCategoryById, type CivicCategory } from "./civicCategories";
export {
  kCivicLocationKey,
  locationOf,
  parseSavedLocation,
  startingLocation,
  type CivicLocation,
} from "./civicLocation";
export { countryName, featuredCountries, flagOf, resolveRegion, type FeaturedCountry } from "./countries";
export { normalizeCountryCode, reportCountryCode } from "./countryCode";
export { alpha2ByAlpha3, alpha2Codes, alpha3ByAlpha2 } from "./iso3166";
export { findCity, findState, loadRegionTables, type Country, type Region, type RegionTables } from "./regions";
