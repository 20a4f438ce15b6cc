// Measurements over flat x, y, z point sets that the orb's tests compare against.

export function pointAt(points: ArrayLike<number>, i: number): [number, number, number] {
  return [points[i * 3]!, points[i * 3 + 1]!, points[i * 3 + 2]!];
}

export function axisRange(points: ArrayLike<number>, axis: number): { min: number; max: number } {
  let min = Infinity;
  let max = -Infinity;
  for (let v = axis; v < points.length; v += 3) {
    min = Math.min(min, points[v]!);
    max = Math.max(max, points[v]!);
  }
  return { min, max };
}

export function radii(points: ArrayLike<number>): number[] {
  const out: number[] = [];
  for (let i = 0; i * 3 < points.length; i++) out.push(Math.hypot(...pointAt(points, i)));
  return out;
}

export function meanRadius(points: ArrayLike<number>): number {
  const all = radii(points);
  return all.reduce((sum, r) => sum + r, 0) / all.length;
}

export function isAllFinite(points: ArrayLike<number>): boolean {
  return Array.from(points).every(Number.isFinite);
}
