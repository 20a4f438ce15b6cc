// The early-access form's starting values and checks.
import type { Country } from "../../../civic";
import type { UserRecord } from "../walletApi";

export interface EarlyAccessStart {
  email: string;
  /** An ISO code from the country table, or "" when none matched. */
  country: string;
}

/**
 * The e-mail from the user record; the country from the saved civic location, else the record's
 * region, kept only when it names a country of the table. No record (signed out) prefills nothing.
 */
export function earlyAccessStart(record: UserRecord | null, savedCountry: string, countries: readonly Country[]): EarlyAccessStart {
  if (record === null) return { email: "", country: "" };
  const wanted = (savedCountry.trim() || record.region.trim()).toUpperCase();
  const match = countries.find((country) => country.isoCode.toUpperCase() === wanted);
  return { email: record.email, country: match?.isoCode ?? "" };
}

export type EarlyAccessProblem = "invalidEmail" | "noCountry" | null;

export function earlyAccessProblem(email: string, country: string): EarlyAccessProblem {
  if (!email.includes("@")) return "invalidEmail";
  return country === "" ? "noCountry" : null;
}
