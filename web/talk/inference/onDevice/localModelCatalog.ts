// The on-device models the page offers. The library's own prebuilt configuration says where each one's
// weights and compiled model library live and how much memory it needs; the page passes only the id.

export interface LocalModel {
  id: string;
  label: string;
  approxMB: number;
  tier: "small";
  blurb: string;
  /** The description's key in the "localModels" texts, for the locales other than English. */
  blurbKey: string;
  recommended: boolean;
}

export const localModelCatalog: readonly LocalModel[] = [
  {
    id: "Llama-3.2-1B-Instruct-q4f16_1-MLC",
    label: "Llama 3.2 · 1B",
    approxMB: 900,
    tier: "small",
    blurb: "Fast, private on-device model. Runs on phones and low-end devices.",
    blurbKey: "blurb.llama32OneB",
    recommended: true,
  },
];
