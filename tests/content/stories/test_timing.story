@id 9900010
FillScreen #0000
: start
Wait 0.49
> 0123456789
