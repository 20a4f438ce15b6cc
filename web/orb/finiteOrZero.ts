// Outside numbers (props, server shapes, chart descriptions) that are not finite count as 0.

export function finiteOrZero(value: unknown): number {
  return typeof value === "number" && Number.isFinite(value) ? value : 0;
}
