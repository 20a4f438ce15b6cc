// "/admin/ab": the landing page's experiments, one with a clear leader and one still on a single variant.

interface Arm {
  experiment: string;
  variant: string;
  impressions: number;
  clicks: number;
}

const kArms: readonly Arm[] = [
  { experiment: "landing_headline", variant: "a", impressions: 1840, clicks: 97 },
  { experiment: "landing_headline", variant: "b", impressions: 1812, clicks: 163 },
  { experiment: "download_button", variant: "control", impressions: 954, clicks: 71 },
];

export function experimentRows() {
  return kArms.map((arm) => ({
    ...arm,
    ctr: arm.impressions > 0 ? Math.round((arm.clicks / arm.impressions) * 10_000) / 100 : 0,
  }));
}
