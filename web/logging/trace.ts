// What the page did, for whoever reads its log while following a turn (an endpoint chosen, a status
// answered): no failure, so nothing to report.

export function trace(message: string, ...details: unknown[]): void {
  console.info(`[quvo] ${message}`, ...details);
}
