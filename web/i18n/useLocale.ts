// The locale code for components that format dates and numbers or name the current language.
import { currentLocale, type Locale } from "./locale";

// Read on each render rather than subscribed: a change of language reloads the page, so the running
// page never switches tables in place.
export function useLocale(): Locale {
  return currentLocale();
}
