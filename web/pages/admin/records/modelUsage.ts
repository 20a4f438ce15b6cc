// The models page's totals from the statistics' model and tool rows.

export interface ModelRow {
  provider: string;
  model: string;
  count: number;
}

export interface CountRow {
  tool: string;
  count: number;
}

export interface ModelSummary {
  modelCalls: number;
  toolCalls: number;
  modelsUsed: number;
  providers: { provider: string; count: number }[];
}

export function totalCount(rows: readonly { count: number }[]): number {
  return rows.reduce((total, row) => total + row.count, 0);
}

export function summariseModels(models: readonly ModelRow[], tools: readonly CountRow[]): ModelSummary {
  const byProvider = new Map<string, number>();
  for (const row of models) byProvider.set(row.provider, (byProvider.get(row.provider) ?? 0) + row.count);
  return {
    modelCalls: totalCount(models),
    toolCalls: totalCount(tools),
    modelsUsed: models.length,
    providers: [...byProvider].map(([provider, count]) => ({ provider, count })).sort((a, b) => b.count - a.count),
  };
}
