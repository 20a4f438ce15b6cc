// Country codes as the civic pages meet them: two-letter ISO codes, and the three-letter codes of the
// nine countries the civic server reports by (a dashboard link, a server answer).

const twoLetterOf: Readonly<Record<string, string>> = {
  USA: "US",
  JAM: "JM",
  TTO: "TT",
  BRB: "BB",
  GUY: "GY",
  ATG: "AG",
  GRD: "GD",
  LCA: "LC",
  VCT: "VC",
};

const threeLetterOf: Readonly<Record<string, string>> = Object.fromEntries(
  Object.entries(twoLetterOf).map(([three, two]) => [two, three]),
);

/** Trimmed and upper case; a three-letter code outside the nine becomes "" (no country). */
export function normalizeCountryCode(code: string | null | undefined): string {
  const upper = (code ?? "").trim().toUpperCase();
  if (upper.length !== 3) return upper;
  return twoLetterOf[upper] ?? "";
}

/** The code the civic server files a report under: three letters for the nine, else the ISO code. */
export function reportCountryCode(isoCode: string): string {
  return threeLetterOf[isoCode] ?? isoCode;
}
