// The A/B page's reading of the experiment rows: grouped by experiment, leaders marked.

export interface ExperimentRow {
  experiment: string;
  variant: string;
  impressions: number;
  clicks: number;
  ctr: number;
}

export interface ExperimentResult {
  experiment: string;
  rows: { row: ExperimentRow; isLeading: boolean }[];
  /** The top CTR over the second-highest, in percentage points. */
  margin: number;
}

export function experimentResults(rows: readonly ExperimentRow[]): ExperimentResult[] {
  const groups = new Map<string, ExperimentRow[]>();
  for (const row of rows) groups.set(row.experiment, [...(groups.get(row.experiment) ?? []), row]);
  return [...groups].map(([experiment, members]) => {
    const ranked = members.map((row) => row.ctr).sort((a, b) => b - a);
    const top = ranked[0] ?? 0;
    const margin = top - (ranked[1] ?? top);
    const canLead = top > 0 && members.length > 1;
    return { experiment, margin, rows: members.map((row) => ({ row, isLeading: canLead && row.ctr === top })) };
  });
}
