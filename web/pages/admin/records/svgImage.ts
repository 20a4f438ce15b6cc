// A shape preview's SVG text as an image address: an <img> renders it as a picture, in which no
// script or link inside the SVG runs, unlike markup placed into the page.

export function svgImageSource(svg: string): string {
  return `data:image/svg+xml;charset=utf-8,${encodeURIComponent(svg)}`;
}
