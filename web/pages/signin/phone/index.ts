// The phone number's fields: the dial countries and their consent rules, the country the step starts
// on, and what the number and code fields accept.
export { browserLanguageTags, defaultCountry } from "./defaultCountry";
export { CONSENT_REGIONS, countryOf, DIAL_COUNTRIES, regionNamer, type DialCountry } from "./dialCountries";
export { canSendCode, canVerifyCode, fullPhoneNumber, keepCodeDigits, keepPhoneCharacters } from "./phoneFields";
