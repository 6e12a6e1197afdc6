// Hit areas of at least 24 × 24 CSS pixels at 100 % for the thin sliders: an invisible
// margin across each slider's axis (the style sheet's ::before of .scrollbar) widens what a
// finger, a pen or the mouse can press, and moves nothing drawn. Where the margin would meet
// another control, the gap between them is shared: each side gets half, or more where the
// other needs less. The margins are in layout pixels, so the page's fit scales them with
// the window.
'use strict';

const GammastreuHitAreas = (function () {
  const MINIMUM = 24;

  // For each target { box: { x, y, width, height } in layout pixels, slider: 'vertical',
  // 'horizontal' or null }, the margins { before, after } it reaches beyond its two long
  // sides (left and right of a vertical slider, above and below a horizontal one). Controls
  // other than sliders are at least MINIMUM in size here and reach nothing.
  function margins(targets) {
    const across = (target, box) => (target.slider === 'vertical'
      ? { start: box.x, end: box.x + box.width, from: box.y, to: box.y + box.height }
      : { start: box.y, end: box.y + box.height, from: box.x, to: box.x + box.width });
    const need = (target) => {
      if (!target.slider) return 0;
      const { start, end } = across(target, target.box);
      return Math.max(0, (MINIMUM - (end - start)) / 2);
    };
    return targets.map((target) => {
      const mine = need(target);
      const reach = { before: mine, after: mine };
      if (mine === 0) return reach;
      const me = across(target, target.box);
      for (const other of targets) {
        if (other === target) continue;
        const them = across(target, other.box);
        // Only a neighbour beside the slider's length can meet its margin.
        if (them.from >= me.to || them.to <= me.from) continue;
        // A parallel slider reaches towards this one as far as it needs; others not at all.
        const theirs = other.slider === target.slider ? need(other) : 0;
        const share = (gap) => Math.max(0, Math.min(mine, Math.max(gap / 2, gap - theirs)));
        if (them.end <= me.start) reach.before = Math.min(reach.before, share(me.start - them.end));
        if (them.start >= me.end) reach.after = Math.min(reach.after, share(them.start - me.end));
      }
      return reach;
    });
  }

  // The window's controls: the sliders, buttons, fields and views.
  function apply() {
    const form = document.getElementById('Form1');
    if (form === null) return;
    const elements = Array.from(form.querySelectorAll('.scrollbar, button, input, canvas'));
    const targets = elements.map((element) => ({
      box: PageFit.layoutBox(element),
      slider: element.classList.contains('scrollbar')
        ? (element.classList.contains('vertical') ? 'vertical' : 'horizontal') : null,
    }));
    margins(targets).forEach((reach, index) => {
      if (!targets[index].slider) return;
      elements[index].style.setProperty('--reach-before', `${reach.before}px`);
      elements[index].style.setProperty('--reach-after', `${reach.after}px`);
    });
  }

  apply();
  // apply() again after the page returns from the column to the window's layout.
  return { margins, apply };
})();
